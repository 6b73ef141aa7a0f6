import { usePhoneDisplay } from './usePhoneDisplay';
import './phoneText.css';

/**
 * A stored phone as the clinic reads it: laid out left to right as one unit inside text of either direction (an
 * Arabic line would otherwise put "+964" at its end), and never broken across lines.
 */
export function PhoneText({ phone }: { readonly phone: string }) {
  const display = usePhoneDisplay();
  return (
    <bdi dir="ltr" className="phone-text">
      {display(phone)}
    </bdi>
  );
}
