/*
 * Keeps all services in one list and finds them by testing each object against the requested type.
 * The first match in the order they were provided is used. Get(), Release() and Replace() throw
 * when there is none.
 */
#pragma once

#include <QMetaType>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

// Marks an interchangeable service.
class IService {
public:
    // A virtual member is what lets locate() use dynamic_cast on the stored pointers.
    virtual ~IService() = default;
};

// The registry of services, looked up by interface type.
class ServiceLocator {
public:
    struct ServiceIsAlreadyProvidedException : std::logic_error {
        using logic_error::logic_error;
    };
    struct ServiceIsNotProvidedException : std::logic_error {
        using logic_error::logic_error;
    };

    template <class T>
    static void Provide(std::shared_ptr<T> service) {
        // Compares pointers, not types: only the very same object counts as already provided.
        if (std::ranges::count(_services, std::static_pointer_cast<IService>(service)) > 0)
            throw ServiceIsAlreadyProvidedException(nameOf<T>() + " is already provided.");
        _services.push_back(std::move(service));
    }

    template <class T>
    static std::shared_ptr<T> Get() {
        return std::dynamic_pointer_cast<T>(*locate<T>());
    }

    template <class T>
    static void Release() {
        _services.erase(locate<T>());
    }

    // Needs a service of this type to be present, as Get() throws otherwise. The same object is
    // left in place; a new one goes to the end of the list.
    template <class T>
    static void Replace(std::shared_ptr<T> service) {
        if (Get<T>() == service)
            return;
        Release<T>();
        Provide<T>(std::move(service));
    }

private:
    template <class T>
    static std::string nameOf() {
        return std::string("Service ") + QMetaType::fromType<T>().name();
    }

    template <class T>
    static auto locate() {
        const auto found = std::ranges::find_if(
            _services, [](const auto& service) { return dynamic_cast<T*>(service.get()) != nullptr; });
        if (found == _services.end())
            throw ServiceIsNotProvidedException(nameOf<T>() + " is not provided.");
        // The iterator holds only until the list next changes, so callers use it at once.
        return found;
    }

    static inline std::vector<std::shared_ptr<IService>> _services;
};
