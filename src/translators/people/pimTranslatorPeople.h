#pragma once

#include "translators/pimTranslator.h"

class BNode;
class BPath;
class ImportRun;
class pimContact;

/// Contacts as person files: one empty file each, whose attributes hold the fields. The settings
/// are the uids of the kinds that the attributes stand for; with 0 they are not converted.
class pimTranslatorPeople : public pimTranslator {
public:
    pimTranslatorPeople() : pimTranslator(kPeopleFormat) {}

    /// One of the orders of `pimName`.
    int32 NameOrder() const { return m_nameOrder; }
    void SetNameOrder(int32 order) { m_nameOrder = order; }
    uint32 Address() const { return m_address; }
    void SetAddress(uint32 kind) { m_address = kind; }
    uint32 Company() const { return m_company; }
    void SetCompany(uint32 kind) { m_company = kind; }
    uint32 HomePhone() const { return m_homePhone; }
    void SetHomePhone(uint32 kind) { m_homePhone = kind; }
    uint32 WorkPhone() const { return m_workPhone; }
    void SetWorkPhone(uint32 kind) { m_workPhone = kind; }
    uint32 Fax() const { return m_fax; }
    void SetFax(uint32 kind) { m_fax = kind; }
    /// An e-mail address is imported even with kind 0.
    uint32 Email() const { return m_email; }
    void SetEmail(uint32 kind) { m_email = kind; }

    /// The home address, the office's company and the numbers of their names.
    void SetDefault() override;

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;

    /// Of a folder, only the entries directly in it count.
    float Supported(const char* path) override;

    using pimTranslator::Import;
    /// One file, or all those in a folder and below it.
    int32 Import(const char* path, pimObjects& records) override;

    /// The path is a folder, which is created if need be. A file that cannot be written does not
    /// stop the others; the first failure is returned.
    [[nodiscard]] status_t Export(pimObjects& records, const char* path,
                                  ProgressWin* progress) override;
    [[nodiscard]] status_t Export(const pimContact* contact, const char* folder) const;

private:
    struct Setting;
    struct Attribute;
    static const Setting kSettings[6];
    static const Attribute kAttributes[10];

    void Read(const BNode& file, pimContact& contact, ImportRun& run) const;
    status_t Write(const pimContact& contact, const BPath& path) const;

    int32 m_nameOrder = 0;
    uint32 m_address = 1;
    uint32 m_company = 1;
    uint32 m_homePhone = 0;
    uint32 m_workPhone = 0;
    uint32 m_fax = 0;
    uint32 m_email = 1;
};
