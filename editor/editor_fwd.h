#pragma once
// The types of editor/ for headers that name them only by pointer or
// reference; the full definitions stay with the files that use them.

class TDocumentSubscription;
class TEditGraph;
class TEditorSession;
class TOpticalEditor;
class TSystemDocument;
struct TDocumentChange;
struct THitTestResult;
