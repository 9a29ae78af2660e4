/*
 * Pairs a name with a value for use in large numbers: heap objects come from FreeBlocks sized for
 * this class, and strings can be moved in as well as copied. The name serves as the key, so two
 * attributes with different values can still be equal.
 */
#pragma once

#include "foundation/FreeBlocks.h"
#include "foundation/text/LibString.h"

#include <cstdio>

/// A name with a value: an attribute of an element, or an entity. Compares by name alone.
class xmlAttribute {
public:
    xmlAttribute() = default;
    xmlAttribute(const char* name, const char* value) : m_name(name), m_value(value) {}
    xmlAttribute(const xmlAttribute&) = default;
    xmlAttribute& operator=(const xmlAttribute&) = default;
    virtual ~xmlAttribute() = default;

    static void* operator new(size_t size) {
        return FreeBlocks<sizeof(xmlAttribute)>::Allocate(size);
    }
    // A derived class inherits these operators and may be larger. The virtual destructor makes
    // `size` that of the real object, so FreeBlocks hears the same size as at allocation.
    static void operator delete(void* attribute, size_t size) {
        FreeBlocks<sizeof(xmlAttribute)>::Release(attribute, size);
    }

    const LibString& Name() const { return m_name; }
    /// As written, with its entity references unresolved.
    const LibString& Value() const { return m_value; }
    void SetName(const char* name) { m_name = name; }
    void SetName(LibString&& name) { m_name = std::move(name); }
    void SetValue(const char* value) { m_value = value; }
    void SetValue(LibString&& value) { m_value = std::move(value); }
    void MakeEmpty();

    bool operator==(const xmlAttribute& other) const { return m_name == other.m_name; }
    bool operator>(const xmlAttribute& other) const { return m_name > other.m_name; }

    void PrintToStream(int32 level, FILE* stream) const;

private:
    LibString m_name;
    LibString m_value;
};
