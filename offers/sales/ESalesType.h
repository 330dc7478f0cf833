#pragma once

// The five timed sale packs. The lobby's popup of a type is 7 + type; its store purchase
// code is 67 − type.
enum ESalesType {
    SaleItemBundle = 0,
    SaleBoosterBundle = 1,
    SaleItemBundleSmall = 2,
    SaleWildCardBundle = 3,
    SaleCoinBundle = 4,
};

constexpr int kSalesTypeCount = 5;
