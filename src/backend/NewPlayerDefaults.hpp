#pragma once

// The profile values of a player who has just registered, from the constants and package tables.
class NewPlayerDefaults final {
public:
    NewPlayerDefaults() = delete;

    // diamond, coin and life (through their setters, so each change is announced) from the
    // constants "FirstGems", "FirstCoin" and "CapOfLife"; star from "FirstStars"; the life-regain
    // stamp now.
    static void GetUserBaseInfo();
    // The items of the package named by the constant "RegisterWithPackageID"; a missing package is
    // logged and gives no items.
    static void GetUserItemInfo();
};
