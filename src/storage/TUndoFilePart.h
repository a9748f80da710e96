// SPDX-License-Identifier: GPL-3.0-or-later
// A file of the working folder as a state part of the undo history ("Views.ini"): its bytes,
// or its absence, are put back exactly; `restored` then lets the program read it again.
#pragma once

#include "storage/TUndoStatePart.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class TUndoFilePart : public TUndoStatePart {
public:
    // `path` names the file at the time of the step (empty: no timeline open).
    TUndoFilePart(std::function<QString()> path, std::function<void()> restored);

    std::shared_ptr<const TImage> Capture() override;
    void Restore(const TImage& image) override;

private:
    struct TFileImage {
        QString Path;
        std::optional<QByteArray> Bytes;
        bool operator==(const TFileImage&) const = default;
    };
    using TImageType = TUndoValueImage<TFileImage>;

    std::function<QString()> m_path;
    std::function<void()> m_restored;
};
