#pragma once

#include <QString>

#include <concepts>
#include <memory>
#include <set>
#include <vector>

// An object that can go back into a Pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    // Brings the object back to its freshly made state.
    virtual void Reset() = 0;
};

// Plain objects for reuse; the last one returned is handed out first.
template <std::derived_from<IPoolable> T>
class Pool {
public:
    std::shared_ptr<T> Create() {
        if (_reusableObjects.empty())
            _reusableObjects.push_back(std::make_shared<T>());
        const auto object = _reusableObjects.back();
        _reusableObjects.pop_back();
        _objects.insert(object);
        return object;
    }

    void Remove(const std::shared_ptr<T>& object) {
        object->Reset();
        _reusableObjects.push_back(object);
        _objects.erase(object);
    }

    void Clear() {
        _objects.clear();
        _reusableObjects.clear();
    }

    QString toString() const {
        return QString("Active: %1 | Reusable: %2").arg(_objects.size()).arg(_reusableObjects.size());
    }

private:
    std::set<std::shared_ptr<T>> _objects;
    std::vector<std::shared_ptr<T>> _reusableObjects;
};
