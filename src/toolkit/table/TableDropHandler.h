#pragma once

class BMessage;

/// Decides what may be dropped on a table. It is asked while a drag passes over, and at the drop.
class TableDropHandler {
public:
    virtual bool IsAllowed(const BMessage* message) { return false; }

protected:
    ~TableDropHandler() = default;
};
