// An S3-compatible server for the sharing tests, on 127.0.0.1 only: s3rver stores the objects
// and answers the S3 REST calls; in front of it every request must carry a query-string
// Signature V4 that AWS's own JavaScript signer computes again from the request as received
// (s3rver itself takes any V4 signature). A wrong signature or an expired link gets S3's 403.
// Requests signed in their headers (the tests' reading client) go to s3rver unchecked.
//
//   node s3-test-server.mjs --port P --dir D --bucket B --key ID --secret S [--fail-parts N --fail-part K]
//
// s3rver lacks AbortMultipartUpload and ListMultipartUploads; both are answered here from its
// folder of unfinished uploads, so a test can see that no parts were left behind.
// --public-read serves GET and HEAD without a signature, as a bucket behind a public address does.
// --fail-parts N [--fail-part K] answers the first N attempts at part K (1 unless given) with 503,
// for the retry tests. Prints "ready <port>" on stdout once it listens; stops on SIGTERM.

import { readFile, readdir, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { parseArgs } from 'node:util';

const require = createRequire(import.meta.url);
const S3rver = require('s3rver');
const { SignatureV4 } = require('@smithy/signature-v4');
const { Sha256 } = require('@aws-crypto/sha256-js');
const AWSAccount = require('s3rver/lib/models/account');

const { values: args } = parseArgs({
  options: {
    port: { type: 'string', default: '0' },
    dir: { type: 'string' },
    bucket: { type: 'string', multiple: true, default: [] },
    key: { type: 'string' },
    secret: { type: 'string' },
    'fail-parts': { type: 'string', default: '0' },
    'fail-part': { type: 'string', default: '1' },
    'public-read': { type: 'boolean', default: false },
  },
});

AWSAccount.DUMMY_ACCOUNT.createKeyPair(args.key, args.secret);
let partFailuresLeft = Number(args['fail-parts']);

function s3Error(ctx, status, code, message) {
  ctx.status = status;
  ctx.type = 'application/xml';
  ctx.body = `<?xml version="1.0" encoding="UTF-8"?>\n<Error><Code>${code}</Code><Message>${message}</Message></Error>`;
}

// The path as S3 reads it: decoded, then each segment encoded again by the standard's rules.
function canonicalPath(rawPath) {
  return rawPath
    .split('/')
    .map((segment) =>
      encodeURIComponent(decodeURIComponent(segment)).replace(
        /[!'()*]/g,
        (c) => '%' + c.charCodeAt(0).toString(16).toUpperCase(),
      ),
    )
    .join('/');
}

async function verifySignature(ctx) {
  const query = new URLSearchParams(ctx.querystring);
  const provided = query.get('X-Amz-Signature');
  if (!provided || query.get('X-Amz-Algorithm') !== 'AWS4-HMAC-SHA256') {
    return s3Error(ctx, 403, 'AccessDenied', 'Anonymous access is forbidden for this operation');
  }
  const [accessKey, date, region, service] = (query.get('X-Amz-Credential') ?? '').split('/');
  if (accessKey !== args.key) {
    return s3Error(ctx, 403, 'InvalidAccessKeyId', 'The AWS Access Key Id you provided does not exist in our records.');
  }
  const stamp = query.get('X-Amz-Date') ?? '';
  const signedAt = new Date(
    `${stamp.slice(0, 4)}-${stamp.slice(4, 6)}-${stamp.slice(6, 8)}T${stamp.slice(9, 11)}:${stamp.slice(11, 13)}:${stamp.slice(13, 15)}Z`,
  );
  const expires = Number(query.get('X-Amz-Expires'));
  if (Number.isNaN(signedAt.getTime()) || !(expires >= 1 && expires <= 604800)) {
    return s3Error(ctx, 400, 'AuthorizationQueryParametersError', 'X-Amz-Expires must be between 1 and 604800 seconds');
  }
  if (Date.now() > signedAt.getTime() + expires * 1000) {
    return s3Error(ctx, 403, 'AccessDenied', 'Request has expired');
  }
  const rest = {};
  for (const [name, value] of query) {
    if (!name.startsWith('X-Amz-')) rest[name] = value;
  }
  const signer = new SignatureV4({
    service,
    region,
    credentials: { accessKeyId: accessKey, secretAccessKey: args.secret },
    sha256: Sha256,
    uriEscapePath: false,
  });
  const [hostname, port] = ctx.get('host').split(':');
  const signed = await signer.presign(
    {
      method: ctx.method,
      protocol: 'http:',
      hostname,
      port: port ? Number(port) : undefined,
      path: canonicalPath(ctx.path),
      query: rest,
      headers: { host: ctx.get('host'), 'x-amz-content-sha256': 'UNSIGNED-PAYLOAD' },
    },
    {
      signingDate: signedAt,
      expiresIn: expires,
      unsignableHeaders: new Set(['x-amz-content-sha256']),
      unhoistableHeaders: new Set(['x-amz-content-sha256']),
    },
  );
  if (date !== stamp.slice(0, 8) || signed.query['X-Amz-Signature'] !== provided) {
    return s3Error(ctx, 403, 'SignatureDoesNotMatch',
      'The request signature we calculated does not match the signature you provided. Check your key and signing method.');
  }
  return true;
}

function uploadsFolder(bucket) {
  return path.join(args.dir, bucket, '._S3rver_uploads');
}

async function abortUpload(ctx, bucket, uploadId) {
  if (!/^[0-9a-f]+$/.test(uploadId)) return s3Error(ctx, 404, 'NoSuchUpload', 'The specified upload does not exist.');
  const folder = path.join(uploadsFolder(bucket), uploadId);
  try {
    await readFile(path.join(folder, 'key'));
  } catch {
    return s3Error(ctx, 404, 'NoSuchUpload', 'The specified upload does not exist.');
  }
  await rm(folder, { recursive: true, force: true });
  ctx.status = 204;
}

async function listUploads(ctx, bucket) {
  let ids = [];
  try {
    ids = await readdir(uploadsFolder(bucket));
  } catch {}
  const entries = [];
  for (const id of ids.sort()) {
    const key = await readFile(path.join(uploadsFolder(bucket), id, 'key'), 'utf8').catch(() => '');
    const escaped = key.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    entries.push(`<Upload><Key>${escaped}</Key><UploadId>${id}</UploadId></Upload>`);
  }
  ctx.type = 'application/xml';
  ctx.body = `<?xml version="1.0" encoding="UTF-8"?>\n<ListMultipartUploadsResult xmlns="http://s3.amazonaws.com/doc/2006-03-01/"><Bucket>${bucket}</Bucket><IsTruncated>false</IsTruncated>${entries.join('')}</ListMultipartUploadsResult>`;
}

const server = new S3rver({
  address: '127.0.0.1',
  port: Number(args.port),
  directory: args.dir,
  silent: true,
  configureBuckets: args.bucket.map((name) => ({ name })),
});

server.middleware.unshift(async (ctx, next) => {
  // The tests' own reading client (boto3) signs its headers; only pre-signed links are checked.
  const anonymousRead = args['public-read'] && ['GET', 'HEAD'].includes(ctx.method) && !ctx.querystring;
  if (!ctx.get('authorization') && !anonymousRead && (await verifySignature(ctx)) !== true) return;
  const query = new URLSearchParams(ctx.querystring);
  if (ctx.method === 'PUT' && query.get('partNumber') === args['fail-part'] && partFailuresLeft > 0) {
    partFailuresLeft -= 1;
    for await (const chunk of ctx.req) void chunk; // read the part first, as a server that failed to store it
    return s3Error(ctx, 503, 'SlowDown', 'Please reduce your request rate.');
  }
  const [bucket, ...key] = ctx.path.slice(1).split('/');
  if (ctx.method === 'DELETE' && key.length > 0 && query.has('uploadId')) return abortUpload(ctx, bucket, query.get('uploadId'));
  if (ctx.method === 'GET' && key.length === 0 && query.has('uploads')) return listUploads(ctx, bucket);
  return next();
});

const { port } = await server.run();
process.stdout.write(`ready ${port}\n`);
process.on('SIGTERM', async () => {
  await server.close();
  process.exit(0);
});
