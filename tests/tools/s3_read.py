#!/usr/bin/python3
"""Reads an S3 bucket back with boto3, an independent client, for the sharing tests.

s3_read.py ENDPOINT ACCESS_KEY SECRET keys BUCKET      -> {"answer": [key, ...]}
s3_read.py ENDPOINT ACCESS_KEY SECRET uploads BUCKET   -> {"answer": [key of each unfinished upload]}
s3_read.py ENDPOINT ACCESS_KEY SECRET put BUCKET KEY FILE CONTENT_TYPE -> {"answer": true}
s3_read.py ENDPOINT ACCESS_KEY SECRET get BUCKET KEY FILE -> {"answer": true}, the object saved as FILE
s3_read.py ENDPOINT ACCESS_KEY SECRET object BUCKET KEY
    -> {"answer": {"sha256": hex, "size": n, "contentType": text}} or {"answer": null}
"""
import hashlib
import json
import sys

import boto3
from botocore.config import Config
from botocore.exceptions import ClientError

endpoint, access_key, secret, verb, bucket, *rest = sys.argv[1:]
client = boto3.client("s3", endpoint_url=endpoint, aws_access_key_id=access_key, aws_secret_access_key=secret,
                      region_name="auto", config=Config(signature_version="s3v4", s3={"addressing_style": "path"}))

if verb == "keys":
    answer = [item["Key"] for item in client.list_objects_v2(Bucket=bucket).get("Contents", [])]
elif verb == "uploads":
    answer = [item["Key"] for item in client.list_multipart_uploads(Bucket=bucket).get("Uploads", [])]
elif verb == "put":
    client.upload_file(rest[1], bucket, rest[0], ExtraArgs={"ContentType": rest[2]})
    answer = True
elif verb == "get":
    client.download_file(bucket, rest[0], rest[1])
    answer = True
else:
    try:
        reply = client.get_object(Bucket=bucket, Key=rest[0])
        digest, size = hashlib.sha256(), 0
        for chunk in reply["Body"].iter_chunks(1 << 20):
            digest.update(chunk)
            size += len(chunk)
        answer = {"sha256": digest.hexdigest(), "size": size, "contentType": reply.get("ContentType", "")}
    except ClientError:
        answer = None
json.dump({"answer": answer}, sys.stdout)
