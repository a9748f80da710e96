// The display settings and the background picture of the open timeline as a state part of the
// undo history. The timeline's identity and the last search text are not changes of the user:
// they keep their present values when a step is undone or done again.
#pragma once

#include "storage/DisplaySettings.h"
#include "storage/TUndoStatePart.h"

#include <QByteArray>
#include <QImage>

class TTimelineDocument;

class TDocumentSettingsPart : public TUndoStatePart {
public:
    explicit TDocumentSettingsPart(TTimelineDocument& doc) : m_doc(doc) {}

    std::shared_ptr<const TImage> Capture() override;
    void Restore(const TImage& image) override;

private:
    struct TSettingsImage {
        TTimelineSettings Timeline;
        TAxisSettings Axis;
        TEventListSettings Events;
        TBaySettings Bays;
        TLegendSettings Legend;
        QImage Background;
        QByteArray BackgroundFile;
        bool operator==(const TSettingsImage&) const = default;
    };
    using TImageType = TUndoValueImage<TSettingsImage>;

    TTimelineDocument& m_doc;
};
