#pragma once

#include "translators/pimTranslator.h"

class qMail;

/// Makes contacts of the cards that came with a mail, or of its sender. It only imports.
class pimTranslatorMail : public pimTranslator {
public:
    pimTranslatorMail() : pimTranslator(kMailFormat) {}

    /// The uid of the kind under which the sender's address is filed.
    uint32 Email() const { return m_email; }
    void SetEmail(uint32 kind) { m_email = kind; }
    /// Whether the mail file becomes an attachment of the contact.
    bool AttachEmail() const { return m_attachEmail; }
    void SetAttacheEmail(bool attach) { m_attachEmail = attach; }
    /// Whether the contact is taken from a vCard that came with the mail.
    bool ProcessVcard() const { return m_processVcard; }
    void SetProcessVcard(bool process) { m_processVcard = process; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

    float Supported(const char* path) override;

    using pimTranslator::Import;
    /// Appends a contact for each card that came with each mail of the file, or for the sender of
    /// a mail without one. A mailbox file holds several mails.
    int32 Import(const char* path, pimObjects& records) override;

private:
    /// Returns the number of cards that could not be read.
    int32 ImportMail(const qMail& mail, const BMessage& parts, const char* path,
                     pimObjects& records);

    uint32 m_email = 1;
    bool m_attachEmail = true;
    bool m_processVcard = true;
};
