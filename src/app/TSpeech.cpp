// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TSpeech.h"

#include "common/Errors.h"

TSpeech::TSpeech(QString program, QStringList arguments, QObject* parent)
    : QObject(parent), m_program(std::move(program)), m_arguments(std::move(arguments)) {}

TSpeech::~TSpeech() {
    Stop();
}

void TSpeech::Stop() {
    if (!m_process)
        return;
    // Only a live engine is killed; the short wait lets the child exit before the QProcess is
    // destroyed by reset.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
    m_process.reset();
}

void TSpeech::Speak(const QString& text) {
    Stop();
    auto process = std::make_unique<QProcess>();
    // Errors of the engine go to this program's error output and its speech output is discarded,
    // so no pipe fills while it speaks unattended.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(m_program, m_arguments);
    if (!process->waitForStarted(5000))
        throw EVzError(tr("The speech engine \"%1\" is not ready: %2")
                           .arg(m_program, process->errorString()));
    const QByteArray bytes = text.toUtf8();
    qint64 written = process->write(bytes);
    // Waits until Qt's write buffer is empty; a 5-second wait that fails sets written to -1, which
    // ends the loop and fails the check below.
    while (written == bytes.size() && process->bytesToWrite() > 0)
        if (!process->waitForBytesWritten(5000))
            written = -1;
    // A short write or a failed wait kills the started engine before throwing; m_process stays
    // empty because Stop already reset it.
    if (written != bytes.size()) {
        process->kill();
        process->waitForFinished(1000);
        throw EVzError(tr("The speech engine \"%1\" did not take the text.").arg(m_program));
    }
    // Closing standard input ends the text; the process is kept so the next Speak or the
    // destructor can stop it.
    process->closeWriteChannel();
    m_process = std::move(process);
}
