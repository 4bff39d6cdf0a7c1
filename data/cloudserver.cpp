/*
 * Builds the project store's upload and download URLs from one server setting, looked up again on
 * each call; a setting of only blanks counts as not set.
 */
#include "cloudserver.h"

#include "cloudrequests.h"
#include "settings.h"

namespace CloudRequests {

QString cloudServerAddress()
{
    QString address;
    readIniSetting(QStringLiteral("cloud"), QStringLiteral("server"), address);
    address = address.trimmed();
    return address.isEmpty() ? QStringLiteral("127.0.0.1") : address;
}

QString dbUploadUrl()
{
    return serverUrl(cloudServerAddress(), QStringLiteral("/v1/dbUpload"));
}

QString dbDownloadUrl()
{
    return serverUrl(cloudServerAddress(), QStringLiteral("/v1/dbDownload"));
}

} // namespace CloudRequests
