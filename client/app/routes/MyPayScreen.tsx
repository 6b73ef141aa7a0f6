import { ComingSoonCard } from '../../foundation/shell/screens/ComingSoonCard';

/** The signed-in user's own pay, which this version does not have yet. */
export function MyPayScreen() {
  return <ComingSoonCard icon="finance" title="shell.account.myPay" />;
}
