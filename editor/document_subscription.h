#pragma once
// How views hear of the changes of a TSystemDocument: a view holds a
// TDocumentSubscription, told of every change while it lives, in the
// document's refresh order. A window that only keeps its document by
// reference and a subscription needs no more of the editor than this.

#include <cstdint>
#include <functional>

#include "editor/editor_fwd.h"
#include "foundation/string_class.h"

// Where a view comes in the refresh after a change: the properties folder's
// page first, then the general information window, then the editing view,
// then every other window (the analyses, the synthesis) in the order it
// subscribed, whenever each of them was opened.
enum class TRefreshOrder { PropertiesFolder, GeneralInformation, EditingView, Other };

// What a notification tells the views.
struct TDocumentChange {
  enum class Kind { Edit, Undo, Redo, Restore, Open };
  Kind kind = Kind::Edit;
  STRING label;                // the undo step's name of an edit
  std::uint64_t revision = 0;  // the system's revision after the change
};

// A view's subscription to a document: told of every change while it lives.
class TDocumentSubscription {
 public:
  using TNotify = std::function<void(const TDocumentChange&)>;

  TDocumentSubscription() = default;
  TDocumentSubscription(TSystemDocument& document, TNotify notify,
                        TRefreshOrder order = TRefreshOrder::Other);
  ~TDocumentSubscription();
  TDocumentSubscription(const TDocumentSubscription&) = delete;
  TDocumentSubscription& operator=(const TDocumentSubscription&) = delete;

  // Subscribes to the document, ending a former subscription first.
  void Subscribe(TSystemDocument& document, TNotify notify,
                 TRefreshOrder order = TRefreshOrder::Other);
  // Ends the subscription; nothing when there is none.
  void Reset();
  // The document, or null once it or the subscription has ended.
  TSystemDocument* Document() const { return document_; }

 private:
  friend class TSystemDocument;
  TSystemDocument* document_ = nullptr;
  TNotify notify_;
  TRefreshOrder order_ = TRefreshOrder::Other;
};
