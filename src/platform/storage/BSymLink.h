#pragma once

#include "platform/storage/BNode.h"

class BSymLink : public BNode {
public:
    using BNode::BNode;

    /// The target as the link spells it: its length, or a negative status.
    ssize_t ReadLink(char* buffer, size_t size) const;

    /// The target as an absolute path.
    status_t GetTarget(BPath* target) const;
};
