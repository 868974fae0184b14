#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// Points the user's config and runtime folders at fresh temporary folders for one test,
// so no test ever reads or writes the real user's settings.
class TempConfig {
public:
    TempConfig()
    {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }
    ~TempConfig()
    {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    }
    QString configPath() const { return m_config.path(); }
    QString runtimePath() const { return m_runtime.path(); }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
    QByteArray m_oldConfig;
    QByteArray m_oldRuntime;
};
