// What a component offers to be called by name: by the host through the bridge, and by events written in templates.
// A component lists its methods in Expose, and a Methods keeps only the one that the caller is looking for:
//
//     void Shop::Expose(Methods& methods) {
//         methods.Add("OnBought", this, &Shop::OnBought);  // takes the host's text
//         methods.Add("Close", this, &Shop::Close);        // takes nothing
//     }
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Methods {
public:
    explicit Methods(std::string_view wanted) : m_Wanted(wanted) {}

    // `method` takes one text or nothing.
    template <class Owner, class Method>
    void Add(std::string_view name, Owner* owner, Method method) {
        if (name != m_Wanted) return;
        m_Found = [owner, method]([[maybe_unused]] const std::string& text) {
            if constexpr (std::is_invocable_v<Method, Owner*>) {
                std::invoke(method, owner);
            } else {
                std::invoke(method, owner, text);
            }
        };
    }

    const std::function<void(const std::string&)>& Found() const { return m_Found; }

private:
    std::string_view m_Wanted;
    std::function<void(const std::string&)> m_Found;
};

}  // namespace engine
