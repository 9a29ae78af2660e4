/*
 * Checks how an address list finds, copies, swaps and orders addresses, and how the list of
 * address kinds stores its default. The uid of an address is its kind, so several addresses can
 * share one. Lookups that take a creation flag add a missing address only when it is true.
 */
#include "model/records/pimAddressList.h"
#include "model/records/pimAddressLocationList.h"

#include <gtest/gtest.h>

TEST(Addresses, OnlyFilledOnesAreCopied) {
    pimAddressList form;
    EXPECT_FALSE(form.GetDefault(true));
    form.SetDefault(1);
    // The mailing mark does not make an address filled, so the first filled one is uid 2, though
    // uid 1 was made before it.
    form.GetDefault(true)->SetMailing(true);
    form.FindByUid(2, true)->SetPostalCode("02134");
    EXPECT_EQ(form.GetFilled(0)->Uid(), 2u);
    EXPECT_FALSE(form.GetFilled(1));

    pimAddressList stored;
    stored.FindByUid(3, true)->SetCity("Boston");
    // Copying replaces the stored addresses: Boston goes and only the postal code arrives. The
    // default uid comes along even though its address was not filled, so that address is absent
    // until it is asked for with true.
    stored.CopyFilled(form);
    ASSERT_EQ(stored.Size(), 1);
    EXPECT_STREQ(stored[0]->PostalCode(), "02134");
    EXPECT_FALSE(stored.GetDefault(false));
    EXPECT_EQ(stored.GetDefault(true)->Uid(), 1u);
}

TEST(Addresses, SwapTheirKinds) {
    pimAddressList addresses;
    addresses.FindByUid(1, true)->SetCity("Boston");
    // Kind 2 has no address yet, so the swap leaves an empty one under kind 1. Swapping a kind
    // with itself changes nothing.
    addresses.Swap(1, 2);
    addresses.Swap(2, 2);
    ASSERT_EQ(addresses.Size(), 2);
    EXPECT_STREQ(addresses.FindByUid(2)->City(), "Boston");
    EXPECT_FALSE(addresses.FindByUid(1)->IsFilled());
}

TEST(Addresses, SeveralOfAKindSwapAndKeepTheirOrder) {
    pimAddressList addresses;
    for (const auto& [kind, city] : {std::pair{1u, "Boston"}, {2u, "Toronto"}, {1u, "Salem"}})
        addresses.Add(kind)->SetCity(city);
    ASSERT_EQ(addresses.CountOfKind(1), 2);
    EXPECT_STREQ(addresses.NthOfKind(1, 1)->City(), "Salem");
    EXPECT_FALSE(addresses.NthOfKind(1, 2));

    // All addresses of a kind move together: Boston and Salem become kind 2 in their old order,
    // and Toronto becomes kind 1.
    addresses.Swap(1, 2);
    ASSERT_EQ(addresses.Size(), 3);
    EXPECT_EQ(addresses.CountOfKind(2), 2);
    EXPECT_STREQ(addresses.NthOfKind(2, 0)->City(), "Boston");
    EXPECT_STREQ(addresses.NthOfKind(2, 1)->City(), "Salem");
    EXPECT_STREQ(addresses.FindByUid(1)->City(), "Toronto");

    addresses.MakeFirstOfKind(2, 1);
    EXPECT_STREQ(addresses.NthOfKind(2, 0)->City(), "Salem");
    EXPECT_STREQ(addresses.NthOfKind(2, 1)->City(), "Boston");
}

TEST(AddressKinds, KeepTheirDefaultByName) {
    pimAddressLocationList kinds;
    kinds.SetDefault();
    kinds.SetDefault();
    EXPECT_STREQ(kinds.Default()->Name(), "Home");
    EXPECT_EQ(kinds.DefaultUid(), 5u);
    EXPECT_FALSE(kinds.Find("office", true));
    kinds.SetDefault(kinds.Find("office", false)->Uid());
    BMessage archive;
    kinds.Archive(archive);

    pimAddressLocationList restored;
    restored.Restore(archive);
    EXPECT_EQ(restored.DefaultUid(), 6u);
    EXPECT_TRUE(restored.Default()->ShowCompany() && restored.Default()->Show2ndAddress());

    kinds.RemoveByUid(6);
    // Archiving adds to a message, so the default name written earlier has to be cleared out
    // before its absence can be tested.
    archive.MakeEmpty();
    kinds.Archive(archive);
    EXPECT_FALSE(archive.HasString("address_default"));
    // An archive without a default name leaves the default uid at 6.
    restored.Restore(archive);
    EXPECT_EQ(restored.DefaultUid(), 6u);
}
