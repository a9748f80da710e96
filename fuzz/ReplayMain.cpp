// SPDX-License-Identifier: GPL-3.0-or-later
// Runs saved inputs through a fuzz target without libFuzzer: each argument is a file or a folder
// whose files (sorted, hidden ones skipped) are each one input. Exits non-zero when an argument
// cannot be read or holds no input; a failing input stops the process as it would under
// libFuzzer, after its name was printed.
#include "FuzzSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
bool RunFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    std::fprintf(stderr, "%s\n", qPrintable(path));
    std::fflush(stderr);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    return true;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<QString> inputs;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            std::vector<QString> found;
            while (it.hasNext())
                found.push_back(it.next());
            std::sort(found.begin(), found.end());
            inputs.insert(inputs.end(), found.begin(), found.end());
        } else {
            inputs.push_back(arg);
        }
    }
    LLVMFuzzerInitialize(&argc, &argv);
    if (inputs.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 2;
    }
    int failed = 0;
    for (const QString& path : inputs)
        failed += RunFile(path) ? 0 : 1;
    std::fprintf(stderr, "%d replayed, %d failed\n", int(inputs.size()) - failed, failed);
    return failed == 0 ? 0 : 1;
}
