/*
 * Sets up Qt's default web profile on the first call and returns that same profile afterwards.
 * Remote access is closed twice: by the profile's settings and by an interceptor that asks
 * IsLocalPageRequest about each request it is given.
 */
#include "wbui/local_pages_profile.h"

#include "wbui/local_pages.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace kd {
namespace {

class LocalOnlyInterceptor final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!IsLocalPageRequest(info.requestUrl()))
            info.block(true);
    }
};

}  // namespace

QWebEngineProfile* LocalPagesProfile() {
    // The static initializer runs once, so later calls neither repeat the settings nor install
    // another interceptor. Callers share the profile and must not delete it.
    static QWebEngineProfile* const profile = [] {
        QWebEngineProfile* defaultProfile = QWebEngineProfile::defaultProfile();
        defaultProfile->setHttpCacheType(QWebEngineProfile::NoCache);
        defaultProfile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineSettings* settings = defaultProfile->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        // Prefetching looks up the hosts of links before any request exists that the interceptor
        // could block.
        settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        // Owned by the profile, so it lives exactly as long as the profile uses it.
        defaultProfile->setUrlRequestInterceptor(new LocalOnlyInterceptor(defaultProfile));
        return defaultProfile;
    }();
    return profile;
}

}  // namespace kd
