#pragma once

#include "platform/interface/BView.h"

class TableColumn;

/// The editor of a check box or radio cell.
class TableBoolView : public BView {
public:
    /// With `checkStyle` the column is a `TableBoolColumn`.
    TableBoolView(BRect frame, const char* name, TableColumn* column, bool checkStyle);

    bool State() const { return m_state; }
    /// Does not redraw.
    void SetState(bool state) { m_state = state; }

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

private:
    TableColumn* m_column;
    bool m_checkStyle;
    bool m_state = false;
};
