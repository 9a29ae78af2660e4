/*
 * Builds one fully filled contact and turns contacts into the bytes of their archives. Contacts
 * that archive alike give equal bytes, so a field that gets lost on the way through a store shows
 * up without a comparison field by field.
 */
#pragma once

#include "codes/Codes.h"
#include "model/records/pimContact.h"

#include <string>

// The string gets its full size first, because Flatten writes into memory that must already be
// there. Zero bytes inside are kept, as the string knows its length.
inline std::string ArchivedBytes(const pimContact& contact) {
    BMessage archive;
    contact.Archive(archive);
    std::string bytes(archive.FlattenedSize(), '\0');
    archive.Flatten(bytes.data(), archive.FlattenedSize());
    return bytes;
}

/// No field has its initial value.
inline pimContact ContactWithEveryPart() {
    pimContact contact;
    contact.SetUid(42);
    contact.SetAccess(kAccessPrivate);
    contact.SetDescription("Met in Oslo");
    contact.SetTimeZone(-3.5f);
    contact.SetMarked(true);
    contact.SetDeskBar(true);

    pimName& name = contact.Name();
    name.SetName("Zoë Anne Berg");
    name.SetFormatted("Z. A. Berg");
    name.SetTitle("Chair");
    name.SetPrefix("Dr.");
    name.SetSuffix("Jr.");

    // The default is set first, so that GetDefault looks for address 2 when the office is filled
    // in.
    contact.Addresses().SetDefault(2);
    pimAddress& office = *contact.Addresses().GetDefault(true);
    office.SetCompany("Berg & Daughters");
    office.SetTitle("Partner");
    office.SetDepartment("Sales");
    office.SetStreet1("1 Quay Street");
    office.SetStreet2("Floor 2");
    office.SetStreet3("Room 3");
    office.SetCity("Toronto");
    office.SetState("ON");
    office.SetCountry("Canada");
    office.SetPostalCode("M5J 2N8");
    office.SetMailing(true);
    contact.Addresses().FindByUid(1, true)->SetCity("Boston");

    contact.PhoneNumbers().Add(3, "555-1234 x 12", 'x', true)->SetProvider(5);
    contact.PhoneNumbers().Add(1, "555-9876", "", false);
    contact.Emails().Add(2, "zoe@example.org", true);
    contact.Emails().Add(2, "berg@example.org", false);
    contact.KeyWords().Add("sailing");
    contact.KeyWords().Add("choir");
    // The larger number goes first, so that sorting on the way would be noticed.
    contact.Groups().Add(7);
    contact.Groups().Add(3);

    pimNote& note = *contact.Notes().Create();
    note.SetSubject("Lunch");
    note.SetType("Call");
    note.SetText("Thursdays\nonly");
    contact.Urls().Add("Firm", "https://example.org/");

    pimAttachment& meeting = *contact.Attachments().Add(11);
    meeting.SetAttachedKind(KIND_EVENT);
    meeting.SetName("Meeting");
    meeting.SetDescription("First visit");

    // The list keeps this pointer, so the property has to come from new and is not deleted here.
    auto* fee = new pimProperty(1, 2);
    fee->SetGroupName("Billing");
    fee->SetCategory(1);
    fee->SetLabel("Fee");
    fee->SetType(pimProperty::kNumeric);
    fee->SetFrame(BRect(1, 2, 3, 4));
    fee->SetDiv(150);
    fee->SetAuid(6);
    contact.Properties().Insert(fee);
    // The counters stand one above the numbers 1 and 2 that the property was made with.
    contact.Properties().SetNextParentUid(2);
    contact.Properties().SetNextUid(3);
    return contact;
}
