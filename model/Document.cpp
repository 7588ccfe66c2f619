/*
 * Maps a list number to its text list (1..10) or line list (1..5), numbered the same way as the
 * count slots that TextCountRef and LineCountRef return.
 */
#include "model/Document.h"

std::vector<TextItem>* Document::TextList(int k)
{
    switch (k) {
    case 1: return &NameItem;
    case 2: return &TvItem;
    case 3: return &ToItem;
    case 4: return &TkItem;
    case 5: return &TpItem;
    case 6: return &CtItem;
    case 7: return &CwItem;
    case 8: return &TgItem;
    case 9: return &TdItem;
    case 10: return &TmItem;
    // Any other number, 0 included, gives nullptr.
    default: return nullptr;
    }
}

std::vector<LineItem>* Document::LineList(int k)
{
    switch (k) {
    case 1: return &LnItem;
    case 2: return &BvItem;
    case 3: return &OnItem;
    case 4: return &LjItem;
    case 5: return &L5Item;
    default: return nullptr;
    }
}
