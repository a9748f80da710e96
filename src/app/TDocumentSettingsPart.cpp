#include "app/TDocumentSettingsPart.h"

#include "app/TimelineDocument.h"

std::shared_ptr<const TUndoStatePart::TImage> TDocumentSettingsPart::Capture() {
    const TSettingsParts parts = m_doc.SettingsParts();
    TSettingsImage image{*parts.Timeline, *parts.Axis,       *parts.Events, *parts.Bays,
                         *parts.Legend,   m_doc.Timeline().Background(), m_doc.Timeline().BackgroundFile()};
    image.Timeline.TimelineID.clear();
    image.Timeline.SearchText.clear();
    const qint64 bytes = qint64(sizeof image) + image.Background.sizeInBytes() + image.BackgroundFile.size();
    return std::make_shared<TImageType>(std::move(image), bytes);
}

void TDocumentSettingsPart::Restore(const TImage& image) {
    const TSettingsImage& saved = static_cast<const TImageType&>(image).Value;
    const TSettingsParts parts = m_doc.SettingsParts();
    TTimelineSettings timeline = saved.Timeline;
    timeline.TimelineID = parts.Timeline->TimelineID;
    timeline.SearchText = parts.Timeline->SearchText;
    *parts.Timeline = timeline;
    *parts.Axis = saved.Axis;
    *parts.Events = saved.Events;
    *parts.Bays = saved.Bays;
    *parts.Legend = saved.Legend;
    TTimeLine& tl = m_doc.Timeline();
    if (!(tl.Background() == saved.Background) || tl.BackgroundFile() != saved.BackgroundFile)
        tl.SetBackground(saved.Background, saved.BackgroundFile);
    m_doc.SettingsRestored();
}
