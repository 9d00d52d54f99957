#include "my_view.h"

// The run and its playback are wired by the playback layer.
void CMyView::OnModelStart() {}
