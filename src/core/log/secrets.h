#pragma once

#include <QString>

// The text without the passwords, digests, tokens, keys and installation id (a guest's only credential) that it may
// quote in JSON, an address, a form or a trace. Log::Init() puts it in front of the console, so no caller has to think
// of it.
QString maskSecrets(const QString& text);

// A credential that a log line names by itself, such as an e-mail: only whether there is one.
QString maskedCredential(const QString& value);
