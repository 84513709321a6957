// Callbacks that name an owner and die with it, so that they may capture the owner's `this`.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/ref.h"

namespace engine {

// One callback: `{this, [this](int count) { ... }}` or `{this, &Shop::OnBought}`. Calling it does nothing when it
// is empty or its owner is gone.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Referable* owner, std::function<void(Args...)> function)
        : m_Owner(owner), m_Function(std::move(function)) {}
    template <class Owner, class Class>
    Callback(Owner* owner, void (Class::*method)(Args...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return m_Owner && m_Function; }
    const Referable* Owner() const { return m_Owner.Get(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = m_Function;  // The call may reassign this very callback.
        function(args...);
    }

private:
    Ref<const Referable> m_Owner;
    std::function<void(Args...)> m_Function;
};

// An ordered list of callbacks that may be changed while it is being notified: one added meanwhile waits for the
// next notice, one removed meanwhile is not called. A listener that throws does not keep the rest from hearing.
template <class... Args>
class Listeners {
public:
    void Add(Callback<Args...> callback) {
        std::erase_if(m_Entries, [](const auto& entry) { return !*entry; });
        m_Entries.push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add({owner, std::move(function)});
    }

    // Drops the owner's first entry.
    void Remove(const Referable* owner) {
        const auto found = std::ranges::find(m_Entries, owner, [](const auto& entry) { return entry->Owner(); });
        if (found == m_Entries.end()) return;
        **found = nullptr;
        m_Entries.erase(found);
    }

    void Clear() {
        for (const auto& entry : m_Entries) *entry = nullptr;
        m_Entries.clear();
    }

    bool IsEmpty() const {
        return std::ranges::none_of(m_Entries, [](const auto& entry) { return static_cast<bool>(*entry); });
    }

    void Notify(Args... args) const {
        for (const auto entries = m_Entries; const auto& entry : entries)
            Guard(entry->Owner(), [&] { (*entry)(args...); });
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> m_Entries;
};

}  // namespace engine
