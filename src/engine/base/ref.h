// Ref<T> is the weak handle through which anything that outlives a call holds an object or a component. It reads
// as null once its target is destroyed, and throws when it is dereferenced then.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

// Base of whatever a Ref can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    bool IsAlive() const { return *m_Alive; }

protected:
    // Nulls every handle, ahead of the release of the memory.
    void Expire() { *m_Alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target) {
        if (target) m_Alive = static_cast<const Referable*>(target)->m_Alive;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return m_Alive && *m_Alive ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) return target;
        throw std::logic_error(m_Target ? "Use of a destroyed object" : "Use of a null reference");
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    T* m_Target = nullptr;
    std::shared_ptr<const bool> m_Alive;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
