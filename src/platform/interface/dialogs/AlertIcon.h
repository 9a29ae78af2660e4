#pragma once

#include "platform/interface/dialogs/BAlert.h"

/// The sign that tells the kind of an alert.
class AlertIcon : public BView {
public:
    static constexpr float kSize = 32;

    AlertIcon(BPoint leftTop, alert_type type);

    void Draw(BRect updateRect) override;

private:
    void DrawMark(float barTop, float barBottom, float dotTop);

    alert_type m_type;
};
