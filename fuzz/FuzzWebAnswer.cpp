// SPDX-License-Identifier: GPL-3.0-or-later
// An answer of the Netshelf query service: the input goes back, byte for byte, as the whole HTTP
// response to the program's GET of a server on 127.0.0.1, which then closes the connection,
// and it is read as publishing reads an ID. Whatever the bytes, the GET ends, with an ID from 0
// up that the answer holds or with EWebError.
#include "FuzzSupport.h"

#include "web/EWebError.h"
#include "web/THttpClient.h"

#include <cstdio>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Answers each connection with the current input: reads the request's head, sends the input,
// closes.
class TAnswerServer {
public:
    TAnswerServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            FuzzFailure("cannot listen on 127.0.0.1");
        m_port = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach(); // lives as long as the process
    }
    int Port() const { return m_port; }
    void SetAnswer(const QByteArray& answer) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = answer;
    }

private:
    void Serve() {
        for (;;) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            QByteArray head;
            char buffer[4096];
            while (!head.contains("\r\n\r\n") && head.size() < 65536) {
                const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0)
                    break;
                head.append(buffer, qsizetype(n));
            }
            QByteArray answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                answer = m_answer;
            }
            qsizetype sent = 0;
            while (sent < answer.size()) {
                const ssize_t n = ::send(client, answer.constData() + sent, size_t(answer.size() - sent), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += n;
            }
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::mutex m_mutex;
    QByteArray m_answer;
};

TAnswerServer& Server() {
    static TAnswerServer* server = new TAnswerServer; // never destroyed: its thread runs on
    return *server;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray answer = FuzzBytes(data, size);
    TAnswerServer& server = Server();
    server.SetAnswer(answer);
    const QString url = QStringLiteral("http://127.0.0.1:%1/main/api/tmln/gettmlnidifthere.php?user=u&pwd=p&tlfn=T.tml")
                            .arg(server.Port());
    static const bool echo = qEnvironmentVariable("VZ_FUZZ_ECHO") == QLatin1String("1");
    try {
        const int id = THttpClient(5000).Get(url);
        if (echo)
            std::fprintf(stderr, "ID %d\n", id);
        VZ_FUZZ_CHECK(id >= 0);
        VZ_FUZZ_CHECK(answer.contains(QByteArray::number(id)));
    } catch (const EWebError& e) {
        if (echo)
            std::fprintf(stderr, "failure: %s\n", e.Message().toUtf8().constData());
    }
    return 0;
}
