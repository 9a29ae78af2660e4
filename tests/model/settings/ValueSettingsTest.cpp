/*
 * Checks how settings made of single values read an archive that holds part of their keys, and
 * what a round trip through one changes. The modem test builds its own ports under the home
 * directory, so its result depends on which links exist when the object is constructed. The
 * translator test goes through a factory that is shared by all objects of the class, and therefore
 * takes it out again at its end.
 */
#include "Archives.h"
#include "model/settings/SharedGeneralData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/services/SharedEmailerData.h"
#include "model/settings/services/SharedMapData.h"
#include "model/settings/services/SharedModemData.h"
#include "model/settings/services/SharedTranslatorData.h"
#include "support/TestPaths.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(ValueSettings, KeepWhatAnArchiveLacks) {
    // One archive serves four classes: each picks out the keys it knows, and what the archive
    // lacks stays as the constructor set it.
    BMessage archive;
    archive.AddBool("tips", false);
    archive.AddInt32("zoom", 3);
    archive.AddInt32("rate", 13);

    SharedGeneralData general;
    general.Restore(archive);
    EXPECT_FALSE(general.Tips());
    EXPECT_TRUE(general.TipOfDay() && ArchiveOf(general).FindBool("backup_db"));

    SharedMapData map;
    map.Restore(archive);
    EXPECT_EQ(map.Zoom(), 3);
    EXPECT_EQ(map.Width(), 400);
    EXPECT_STREQ(map.Service().streetKey, "streetaddress");
    EXPECT_TRUE(map.Service().url.EndsWith("/cgi-bin/ia_free"));

    SharedModemData modem;
    modem.Restore(archive);
    EXPECT_EQ(modem.Rate(), 13);
    EXPECT_EQ(modem.DataBits(), 1);
    EXPECT_TRUE(modem.Tone());

    SharedEmailerData emailer('test');
    emailer.Restore(archive);
    EXPECT_FALSE(emailer.Signature().IsEmpty());
}

TEST(ValueSettings, RestoredFormatsShowFullYearsAndMinutes) {
    SharedDateData date;
    date.Format().SetYearFormat(LibLocaleDate::kShort);
    date.Format().SetLanguage(LibLocaleDate::kFrench);
    // The object is restored from its own archive. French survives the trip, but the short year
    // set above does not: the year prints as 2001, not 01.
    date.Restore(ArchiveOf(date));
    EXPECT_STREQ(date.Format().Format(date.GetDate("7 Février 2001")), "7 Fév 2001");

    SharedTimeData time;
    time.Format().SetShowMinutes(false);
    time.Restore(ArchiveOf(time));
    EXPECT_TRUE(time.Format().ShowsMinutes());
}

TEST(ValueSettings, TheModemIsTheLastPortThatOpens) {
    EXPECT_STREQ(SharedModemData('test').Device(), "");

    // A pseudo-terminal stands in for a serial port. Its other end can be opened once it is
    // unlocked, and while this descriptor stays open.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_EQ(unlockpt(terminal), 0);
    for (const char* name : {".ports/serial1", ".ports/serial2"})
        ASSERT_EQ(symlink(ptsname(terminal), HomePath(name).c_str()), 0);
    // A link that leads nowhere cannot be opened, so serial3 is passed over although it comes
    // last, and serial2 is chosen.
    ASSERT_EQ(symlink("/nowhere", HomePath(".ports/serial3").c_str()), 0);
    const SharedModemData modem('test');
    EXPECT_STREQ(modem.Device(), "serial2");
    EXPECT_EQ(modem.Rate(), 14);
    close(terminal);
}

TEST(TranslatorSettings, KeepTheirRecordUntilARegistryTakesIt) {
    struct Registry : TranslatorRegistry {
        void Archive(BMessage& archive) const override { archive.AddInt32("collisions", value); }
        void Restore(const BMessage& archive) override { archive.FindInt32("collisions", &value); }
        int32 value = 0;
    };
    // With no factory installed there is no registry to read the record, so the object must hold
    // it and write it out again unchanged.
    BMessage record;
    record.AddInt32("collisions", 2);
    SharedTranslatorData early;
    early.Restore(record);
    EXPECT_EQ(early.Registry(), nullptr);
    EXPECT_EQ(ArchiveOf(early).FindInt32("collisions"), 2);

    SharedTranslatorData::Install(
        []() -> std::unique_ptr<TranslatorRegistry> { return std::make_unique<Registry>(); });
    // Asking for the registry now creates it and gives it the held record. The postfix increment
    // compares 2 and leaves 3, which shows below that the archive comes from the live registry and
    // no longer from the record.
    EXPECT_EQ(static_cast<Registry*>(early.Registry())->value++, 2);
    SharedTranslatorData scratch;
    scratch.Restore(ArchiveOf(early));
    EXPECT_EQ(static_cast<Registry*>(scratch.Registry())->value, 3);
    SharedTranslatorData::Install(nullptr);
}
