#pragma once

#include "platform/interface/BView.h"
#include "toolkit/widgets/labels/GLabel.h"

#include <memory>
#include <vector>

class BBitmap;

/// The product's picture, name and version, with links to its maker.
class qAboutView : public BView {
public:
    explicit qAboutView(BRect frame);
    ~qAboutView() override;

    void Draw(BRect updateRect) override;

private:
    void AddLabels();
    void AddLink(float top, const char* name, const char* text, const char* link, int kind);

    std::unique_ptr<BBitmap> m_picture;
    std::vector<GLabel> m_labels;
};
