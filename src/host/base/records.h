// All that the host holds about the player: one folder with a small JSON file for each service. A file is read when
// it is first needed. A damaged one is moved aside, and only its service starts afresh. One that cannot be read at all
// is left alone: its service starts afresh too, but writes nothing over it.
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

    // `read` is not called when there is no such record. It throws when the record is of the wrong shape. False when
    // the record is there but can neither be read nor moved aside, so that it must not be written over.
    bool Load(const std::string& name, const std::function<void(const nlohmann::json&)>& read) const;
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
        if (m_LoadedAfterErasures != m_Records.Erasures()) Load();
        return m_Value;
    }
    const T* operator->() { return &Get(); }

    // Lets `change` alter the value, and saves it if it did, or if a change is held. When it cannot be saved, the old
    // value stays. A record that could not be read is read again first, and is never written over.
    template <class Change>
    bool Update(Change change) {
        if (!m_Writable && !m_Held) Load();
        T changed = Get();
        if (!m_Writable) return false;
        change(changed);
        const nlohmann::json json = changed;
        if ((m_Held || json != nlohmann::json(m_Value)) && !m_Records.Save(m_Name, json)) return false;
        m_Value = std::move(changed);
        m_Held = false;
        return true;
    }

    // Lets `change` alter the value in memory alone, until the next Update or Flush. An erasure forgets it.
    template <class Change>
    void Hold(Change change) {
        T changed = Get();
        change(changed);
        m_Held |= nlohmann::json(changed) != nlohmann::json(m_Value);
        m_Value = std::move(changed);
    }
    bool Flush() {
        return !m_Held || Update([](T&) {});
    }

private:
    void Load() {
        m_LoadedAfterErasures = m_Records.Erasures();
        m_Value = {};
        m_Held = false;
        m_Writable = m_Records.Load(m_Name, [this](const nlohmann::json& json) { m_Value = json.get<T>(); });
    }

    Records& m_Records;
    std::string m_Name;
    T m_Value{};
    int m_LoadedAfterErasures = -1;
    bool m_Writable = true;
    // The value differs from the file.
    bool m_Held = false;
};

}  // namespace host
