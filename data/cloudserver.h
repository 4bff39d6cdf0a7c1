#pragma once

#include <QString>

// The cloud server of the settings and its project store's URLs.
namespace CloudRequests {

// The setting cloud/server; 127.0.0.1 when it is not set.
QString cloudServerAddress();

QString dbUploadUrl();
QString dbDownloadUrl();

} // namespace CloudRequests
