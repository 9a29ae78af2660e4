#pragma once

#include "foundation/LinkList.h"
#include "toolkit/table/TableListItem.h"

/// Like every `LinkList` it owns its rows: call `UnLinkAll` when they were only lent to it.
class TableListItemList : public LinkList<TableListItem> {};
