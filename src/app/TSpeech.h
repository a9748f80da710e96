// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a text aloud through espeak-ng, run directly: it needs no speech daemon (Qt TextToSpeech
// on Linux goes through speech-dispatcher, which must be installed and running) and whether it
// accepted the text is known at once. Speak returns once the engine has started and received
// the whole text; the speaking goes on without the caller. A new text stops the one before.
#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

#include <memory>

class TSpeech : public QObject {
    Q_OBJECT
public:
    // The engine and its arguments; the text is written to its standard input.
    explicit TSpeech(QString program = QStringLiteral("espeak-ng"),
                     QStringList arguments = {QStringLiteral("--stdin")}, QObject* parent = nullptr);
    ~TSpeech() override;

    // Throws EVzError when the engine is missing, does not start or does not take the text
    // within 5 seconds.
    void Speak(const QString& text);

private:
    void Stop();

    QString m_program;
    QStringList m_arguments;
    std::unique_ptr<QProcess> m_process;
};
