#pragma once

#include "platform/data/json.h"

// Typed values in one owner-only file, replaced atomically at every change. A read with the wrong type gives the
// default. A file that cannot be read is set aside as "<name>.corrupt".
class KeyValueStore {
public:
    explicit KeyValueStore(QString file);

    bool has(const QString& key) const;
    void remove(const QString& key);
    void clear();

    int getInt(const QString& key, int fallback = 0) const;
    float getFloat(const QString& key, float fallback = 0) const;
    QString getString(const QString& key, const QString& fallback = {}) const;

    void setInt(const QString& key, int value);
    void setFloat(const QString& key, float value);
    void setString(const QString& key, const QString& value);

private:
    void set(const QString& key, Json value);
    void save() const;

    QString _file;
    Json _values = Json::object();
};
