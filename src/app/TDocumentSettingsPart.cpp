// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TDocumentSettingsPart.h"

#include "app/TimelineDocument.h"
#include "common/PictureDecode.h"

#include <QImage>

std::shared_ptr<const TUndoStatePart::TImage> TDocumentSettingsPart::Capture() {
    const TSettingsParts parts = m_doc.SettingsParts();
    TSettingsImage image{m_state, *parts.Timeline, *parts.Axis, *parts.Events, *parts.Bays, *parts.Legend, *parts.Eras};
    // The file name, modified flag, timeline ID and search text are blanked in every image, so
    // they never differ between steps.
    image.State.FileName.clear();
    image.State.Modified = false;
    image.State.TimelineID.clear();
    image.Timeline.SearchText.clear();
    // The estimate counts two bytes per character of each era name (UTF-16). An era named "Iron
    // Age" adds sizeof(TEra) + 16.
    qint64 bytes = qint64(sizeof image) + image.State.Background.size();
    for (const TEra& era : image.Eras)
        bytes += qint64(sizeof era) + era.Name.size() * 2;
    return std::make_shared<TImageType>(std::move(image), bytes);
}

void TDocumentSettingsPart::Restore(const TImage& image) {
    const TSettingsImage& saved = static_cast<const TImageType&>(image).Value;
    const TSettingsParts parts = m_doc.SettingsParts();
    TTimelineSettings timeline = saved.Timeline;
    // The present search text is kept instead of the blanked one in the image.
    timeline.SearchText = parts.Timeline->SearchText;
    *parts.Timeline = timeline;
    *parts.Axis = saved.Axis;
    *parts.Events = saved.Events;
    *parts.Bays = saved.Bays;
    *parts.Legend = saved.Legend;
    *parts.Eras = saved.Eras;
    m_state.Units = saved.State.Units;
    m_state.Password = saved.State.Password;
    m_state.SourceID = saved.State.SourceID;
    m_state.SourceName = saved.State.SourceName;
    // The background is decoded and set only when its bytes differ from the present ones. The raw
    // bytes are passed along with the decoded picture.
    if (m_state.Background != saved.State.Background)
        m_doc.SetBackground(DecodePicture(saved.State.Background, "BMP"), saved.State.Background);
    // This is called last, after every settings part and state field has been written back.
    m_doc.SettingsRestored();
}
