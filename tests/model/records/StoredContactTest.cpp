/*
 * Stores a full contact through one server process, then reads it back through a second one and
 * compares the archived bytes.
 */
#include "SampleContact.h"
#include "model/store/podInterface.h"
#include "platform/app/BApplication.h"
#include "support/QuarryProcess.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

TEST(StoredContact, ReturnsWholeAfterARestart) {
    const BApplication application("application/x-vnd.Quillforge-ContactTest");
    const pimContact contact = ContactWithEveryPart();
    const std::string path = HomePath("Contacts");
    {
        const QuarryProcess server;
        podInterface client;
        ASSERT_EQ(client.Open(path.c_str(), "text/x-TidewaterPlanner", false), B_OK);
        BMessage archive;
        contact.Archive(archive);
        client.Store(KIND_CONTACT, contact.Uid(), archive);
        client.Commit();
        ASSERT_EQ(client.Obtain(KIND_CONTACT, contact.Uid(), archive), B_OK);
    }

    // The end of the block has destroyed the first client and then its server, as locals go in
    // reverse order. What this pair finds must therefore come from the file.
    const QuarryProcess server;
    podInterface client;
    ASSERT_EQ(client.Open(path.c_str(), "text/x-TidewaterPlanner", false), B_OK);
    uint32 uid = 0;
    BMessage archive;
    ASSERT_EQ(client.ObtainNext(KIND_CONTACT, 0, uid, archive), B_OK);
    EXPECT_EQ(ArchivedBytes(pimContact(archive)), ArchivedBytes(contact));
}
