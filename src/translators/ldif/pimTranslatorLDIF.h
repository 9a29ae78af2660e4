#pragma once

#include "translators/pimTranslator.h"

#include <cstdio>
#include <string>
#include <vector>

class pimContact;
struct LdifEntry;

/// Contacts in the LDAP Data Interchange Format. The settings are the uids of the kinds that the
/// attributes stand for. With 0, as they are in a translator that is only constructed, these are
/// not converted; a new data file gives each the built-in kind of its name.
class pimTranslatorLDIF : public pimTranslator {
public:
    pimTranslatorLDIF() : pimTranslator(kLdifFormat) {}

    uint32 Email() const { return m_email; }
    void SetEmail(uint32 kind) { m_email = kind; }
    uint32 Address() const { return m_address; }
    void SetAddress(uint32 kind) { m_address = kind; }
    uint32 WorkPhone() const { return m_workPhone; }
    void SetWorkPhone(uint32 kind) { m_workPhone = kind; }
    uint32 HomePhone() const { return m_homePhone; }
    void SetHomePhone(uint32 kind) { m_homePhone = kind; }
    uint32 FaxPhone() const { return m_fax; }
    void SetFaxPhone(uint32 kind) { m_fax = kind; }
    uint32 PagerPhone() const { return m_pager; }
    void SetPagerPhone(uint32 kind) { m_pager = kind; }
    uint32 CellularPhone() const { return m_cellular; }
    void SetCellularPhone(uint32 kind) { m_cellular = kind; }
    /// The address that holds company, title and department.
    uint32 WorkAddress() const { return m_workAddress; }
    void SetWorkAddress(uint32 kind) { m_workAddress = kind; }
    /// The address that desktop address books write apart from the other one.
    uint32 HomeAddress() const { return m_homeAddress; }
    void SetHomeAddress(uint32 kind) { m_homeAddress = kind; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

    float Supported(const char* path) override;

    using pimTranslator::Import;
    int32 Import(const char* path, pimObjects& records) override;
    /// Adds a string for each line of the file, under the line's attribute name.
    static void GetAttributes(const char* path, BMessage& attributes);

    [[nodiscard]] status_t Export(pimObjects& records, const char* path,
                                  ProgressWin* progress) override;
    /// Writes one contact's entry under the name `dn`, which holds `uid` unless that is empty.
    void Export(const pimContact* contact, const LibString& dn, const LibString& uid,
                FILE* file) const;

private:
    struct Setting;
    struct Attribute;
    static const Setting kSettings[9];
    static const Attribute kAttributes[29];

    /// False when the entry holds nothing that a contact keeps.
    bool ReadEntry(const LdifEntry& entry, pimContact& contact) const;
    /// False for an attribute that is not converted.
    /// What the contact has no room for is added to `unshown`, as "Company: Tide Mill".
    bool ReadField(std::string_view attribute, const LibString& value, pimContact& contact,
                   std::vector<std::string>& unshown) const;
    /// "12 Main St$Springfield, IL 62701", into the address of `kind`.
    void ReadPostalAddress(std::string_view value, uint32 kind, pimContact& contact) const;
    void ExportMore(const pimContact& contact, FILE* file) const;
    /// The name of the contact's entry, which the entries of its groups refer to.
    LibString ContactName(const pimContact& contact) const;

    uint32 m_email = 0;
    uint32 m_address = 0;
    uint32 m_workPhone = 0;
    uint32 m_homePhone = 0;
    uint32 m_fax = 0;
    uint32 m_pager = 0;
    uint32 m_cellular = 0;
    uint32 m_workAddress = 0;
    uint32 m_homeAddress = 0;
};
