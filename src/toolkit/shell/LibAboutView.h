#pragma once

#include "platform/interface/BView.h"

class BStringView;

/// The centred lines of the about box.
class LibAboutView : public BView {
public:
    /// To the left and the right of the lines.
    static constexpr float kMargin = 10;

    explicit LibAboutView(BRect frame);

    void SetAppName(const char* name);
    void SetVersion(const char* version);
    void SetReleaseDate(const char* date);
    /// Of the name, the version, the date and the maker.
    float WidestString() const;

private:
    BRect LineFrame(float top, float bottom) const;
    BStringView* AddLine(const char* name, float top, float bottom, float fontSize);
    void AddLink(BRect frame, const char* name, const char* text, const char* link, int kind);

    BStringView* m_appName;
    BStringView* m_version;
    BStringView* m_releaseDate;
    BStringView* m_maker;
};
