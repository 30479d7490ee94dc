#pragma once

#include "responses/fields.h"

// Only some answers carry the address of a store link; for the others the server is asked when one is opened.
enum class LinkAddress { Omitted, Given };

// Adds a link object to a question or a movie sheet.
template <class Record>
void addLink(Record& record, const Fields& link, LinkAddress address) {
    record.addLien(address == LinkAddress::Given ? link.textOrEmpty("url") : QString(),
                   link.textOrEmpty("id_fournisseur"), link.textOrEmpty("type"));
}

// The record that the element at `index` of a list stands for. Throws when the list is the longer of the two.
template <class Record>
Record& recordAt(const QList<std::shared_ptr<Record>>& records, qsizetype index) {
    if (index >= records.size())
        throw std::invalid_argument("more entries than expected");
    return *records[index];
}

// Reads "tab_liens", which holds one list of links per record. A failure is logged and ends the links only.
template <class Record>
void addLinksByPosition(const Fields& payload, const QList<std::shared_ptr<Record>>& records, LinkAddress address,
                        const QString& logPrefix) {
    const auto readLinks = [&] {
        for (qsizetype index = 0; const Json& links : payload.listOrEmpty("tab_liens")) {
            Record& record = recordAt(records, index++);
            for (const Json& link : links)
                addLink(record, Fields(link), address);
        }
    };
    attempt(readLinks, logPrefix);
}
