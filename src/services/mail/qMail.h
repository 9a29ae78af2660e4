#pragma once

#include "foundation/text/LibStringList.h"

class BMessage;

/// A mail to be sent, or one read from a mail file.
class qMail {
public:
    virtual ~qMail() = default;

    const LibString& To() const { return m_to; }
    void SetTo(const char* address) { m_to = address; }
    /// Addresses the mail to the user.
    void SetToThisAccount();
    const LibString& From() const { return m_from; }
    void SetFrom(const char* address) { m_from = address; }
    const LibString& Subject() const { return m_subject; }
    [[gnu::format(printf, 2, 3)]] void SetSubject(const char* format, ...);
    /// Appends to the content.
    [[gnu::format(printf, 2, 3)]] void SetContent(const char* format, ...);
    void AddAttachment(const char* path) { m_attachments.Add(path); }

    /// Without `now` the mail is only queued. `B_BAD_VALUE` when it has no recipient.
    status_t Send(bool now) const;

    /// Takes recipient, sender and subject from a mail file, and adds a message "attachment" to
    /// `parts` for each part of its body: a string for each header line, named as it is written,
    /// and "content". A blank line ends a part, and only lines that end in CR LF can be blank.
    void Read(const char* path, BMessage& parts);
    /// The same of a mail held in memory, whose own header gives recipient, sender and subject.
    void ReadMessage(std::string_view message, BMessage& parts);

    /// Sets or extends `target`, and removes its line end.
    static void ProcessLine(std::string_view line, LibString& target, bool append);

private:
    LibString m_to;
    LibString m_from;
    LibString m_subject;
    LibString m_content;
    LibStringList m_attachments;
};
