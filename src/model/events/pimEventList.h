#pragma once

#include "model/events/pimEvent.h"
#include "model/records/EditWatch.h"
#include "model/records/pimObjectList.h"

class pimEventList : public pimObjectList<pimEvent> {
public:
    std::string_view RestoreTag() const override { return "name"; }

    /// The first event of the type that the outside source knows by this int32 "uid", or null.
    pimEvent* FindSync(uint32 source, uint32 uid, pimEventType type);

protected:
    void NodeLinked(Node* node) override {
        pimObjectList::NodeLinked(node);
        m_watch.Touch();
    }
    void NodeUnlinking(Node* node) override {
        pimObjectList::NodeUnlinking(node);
        m_watch.Touch();
    }

private:
    friend class EventDateIndex;

    EditWatch m_watch;
};
