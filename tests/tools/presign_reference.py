#!/usr/bin/python3
"""Pre-signs S3 requests with botocore, an independent signer, for the signing tests.

Reads a JSON list of requests on stdin; each has method, endpoint, region, bucket, key,
pathStyle, accessKeyID, secret, expires, query (a list of [name, value]) and signedAt (seconds
since 1970, UTC). Writes the signed URLs as a JSON list on stdout, in the same order.
"""
import datetime
import json
import sys
from unittest import mock
from urllib.parse import quote, urlsplit

from botocore.auth import S3SigV4QueryAuth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials


def presign(case):
    parts = urlsplit(case["endpoint"])
    host = parts.netloc
    path = "/" + quote(case["key"], safe="/~")
    if case["pathStyle"]:
        path = "/" + quote(case["bucket"], safe="/~") + path
    else:
        host = case["bucket"] + "." + host
    request = AWSRequest(method=case["method"], url=f"{parts.scheme}://{host}{path}",
                         params=[tuple(item) for item in case["query"]])
    signer = S3SigV4QueryAuth(Credentials(case["accessKeyID"], case["secret"]), "s3",
                              case["region"], expires=case["expires"])
    moment = datetime.datetime.fromtimestamp(case["signedAt"], datetime.timezone.utc).replace(tzinfo=None)
    with mock.patch("botocore.auth.datetime") as clock:
        clock.datetime.utcnow.return_value = moment
        signer.add_auth(request)
    return request.url


json.dump([presign(case) for case in json.load(sys.stdin)], sys.stdout)
