// The page's content security policy forbids eval. Left to itself, zod probes for it with `new Function` while building
// object schemas, and the browser reports that probe as a policy violation; this must run before any schema exists.
import { config } from 'zod';

config({ jitless: true });
