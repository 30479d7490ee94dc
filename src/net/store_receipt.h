#pragma once

#include <QString>

// The proof of purchase that goes with a gold credit; empty for gold that was earned.
struct StoreReceipt {
    QString token = {};
    QString transac = {};
    int IdStore = 0;
    QString PaymentIdFB = {};
    QString QuantityFB = {};
    QString StatusFB = {};
    QString AmountFB = {};
    QString CurrencyFB = {};
};
