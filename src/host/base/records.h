// All that the host holds about the player: one folder with a small JSON file for each service. A file is read when
// it is first needed. One that cannot be read is moved aside, and only its service starts afresh.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace host {

class Records {
public:
    explicit Records(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return m_Folder; }

    // `read` is not called when there is no such record. It throws when the record is of the wrong shape.
    void Load(const std::string& name, const std::function<void(const nlohmann::json&)>& read) const;
    bool Save(const std::string& name, const nlohmann::json& json) const;

    // Removes the whole folder; false when some of it remains.
    bool EraseAll();
    int Erasures() const { return m_Erasures; }

private:
    std::filesystem::path FileOf(const std::string& name) const { return m_Folder / (name + ".json"); }

    std::filesystem::path m_Folder;
    int m_Erasures = 0;
};

// One record, as a value of a type that converts to and from JSON.
template <class T>
class Record {
public:
    Record(Records& records, std::string name) : m_Records(records), m_Name(std::move(name)) {}

    const T& Get() {
        if (m_LoadedAfterErasures != m_Records.Erasures()) {
            m_LoadedAfterErasures = m_Records.Erasures();
            m_Value = {};
            m_Records.Load(m_Name, [this](const nlohmann::json& json) { m_Value = json.get<T>(); });
        }
        return m_Value;
    }
    const T* operator->() { return &Get(); }

    // Lets `change` alter the value, and saves it if it did. When it cannot be saved, the old value stays.
    template <class Change>
    bool Update(Change change) {
        T changed = Get();
        change(changed);
        const nlohmann::json json = changed;
        if (json != nlohmann::json(m_Value) && !m_Records.Save(m_Name, json)) return false;
        m_Value = std::move(changed);
        return true;
    }

private:
    Records& m_Records;
    std::string m_Name;
    T m_Value{};
    int m_LoadedAfterErasures = -1;
};

}  // namespace host
