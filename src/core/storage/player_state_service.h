#pragma once

#include <QString>

// Where DataStorage keeps its values. A key holds one type; reading it as another gives the fallback.
class IPlayerStateService {
public:
    virtual ~IPlayerStateService() = default;

    virtual bool HasKey(const QString& key) const = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(const QString& key) = 0;
    virtual int GetInt(const QString& key, int fallback) const = 0;
    virtual float GetFloat(const QString& key, float fallback) const = 0;
    virtual QString GetString(const QString& key, const QString& fallback) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual void SetFloat(const QString& key, float value) = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;
};
