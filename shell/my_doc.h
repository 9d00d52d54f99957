#pragma once

#include "document.h"

// The one document: holds no data (the model lives in the process-wide
// variables); it is the list of views and the broadcaster of their updates.
class CMyDoc : public CDocument {
    Q_OBJECT
public:
    using CDocument::CDocument;

    // A new document has nothing to set up.
    bool OnNewDocument() { return true; }
};
