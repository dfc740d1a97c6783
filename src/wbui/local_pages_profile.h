// The browser profile every page of the program is shown in: local pages only, nothing cached.
#pragma once

class QWebEngineProfile;

namespace kd {

// The default profile (kept in memory only), set up once: no HTTP cache, no remote resources for
// local pages, and every request that is not local blocked before it leaves.
QWebEngineProfile* LocalPagesProfile();

}  // namespace kd
