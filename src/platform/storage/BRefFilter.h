#pragma once

class BNode;
struct entry_ref;
struct stat;

/// Decides which entries a file panel lists.
class BRefFilter {
public:
    virtual ~BRefFilter() = default;
    virtual bool Filter(const entry_ref* ref, BNode* node, struct stat* info, const char* type) = 0;
};
